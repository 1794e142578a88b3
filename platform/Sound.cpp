#include "platform/Sound.h"

#include "platform/InstallPaths.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Loads the player module on the first sound. Without the module, or on a
// machine without audio, the game is simply silent.
class LazySoundOutput final : public SoundOutput {
public:
    void play(const QString &name) override
    {
        if (!m_loaded) {
            m_loaded = true;
            QLibrary module(ModulePath(QStringLiteral("dobrant_sound")));
            using Factory = SoundOutput *(*)();
            if (auto create = reinterpret_cast<Factory>(module.resolve("dobrant_create_sound_output")))
                m_player = create(); // the module stays loaded for the rest of the run
        }
        if (m_player)
            m_player->play(name);
    }

private:
    bool m_loaded = false;
    SoundOutput *m_player = nullptr;
};

SoundOutput *&current()
{
    static SoundOutput *output = nullptr;
    return output;
}

} // namespace

SoundOutput &Sounds()
{
    if (current())
        return *current();
    static LazySoundOutput real;
    return real;
}

void SetSoundOutput(SoundOutput *output)
{
    current() = output;
}
