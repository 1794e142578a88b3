/*
 * Sends each sound to the output in force: a replacement given to SetSoundOutput, or else one real
 * output built when first asked for. The real one loads its player module and reads the volume at
 * its first play, and ApplySoundSettings makes it read the volume again. Both are kept in
 * function-local statics, so every caller shares them.
 */
#include "platform/Sound.h"

#include "platform/InstallPaths.h"
#include "platform/Settings.h"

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
            // Set before the attempt, so a missing module is looked for once and not at every
            // sound.
            m_loaded = true;
            QLibrary module(ModulePath(QStringLiteral("dobrant_sound")));
            using Factory = SoundOutput *(*)();
            if (auto create = reinterpret_cast<Factory>(module.resolve("dobrant_create_sound_output")))
                m_player = create(); // the module stays loaded for the rest of the run
        }
        if (!m_settingsRead)
            readSettings();
        if (m_player && m_volume > 0) {
            m_player->setVolume(m_volume);
            m_player->play(name);
        }
    }

    void readSettings()
    {
        m_settingsRead = true;
        bool ok = false;
        const int volume = Settings::value(QStringLiteral("SoundVolume"), 100).toInt(&ok);
        // 250 is clamped to 100 and gives 1.0, -5 gives 0.0, and text that is no number gives full
        // volume.
        m_volume = ok ? qBound(0, volume, 100) / 100.0 : 1.0;
    }

private:
    bool m_settingsRead = false;
    double m_volume = 1.0;
    bool m_loaded = false;
    SoundOutput *m_player = nullptr;
};

SoundOutput *&current()
{
    static SoundOutput *output = nullptr;
    return output;
}

LazySoundOutput &RealOutput()
{
    static LazySoundOutput real;
    return real;
}

} // namespace

void ApplySoundSettings()
{
    RealOutput().readSettings();
}

bool SoundOffInSettings()
{
    return Settings::value(QStringLiteral("Sound")).toString().trimmed().compare(QLatin1String("off"), Qt::CaseInsensitive) == 0;
}

SoundOutput &Sounds()
{
    if (current())
        return *current();
    return RealOutput();
}

void SetSoundOutput(SoundOutput *output)
{
    current() = output;
}
