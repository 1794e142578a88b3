#include "platform/Sound.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The multimedia machinery is set up on the first sound, not at start-up.
class QtSoundOutput final : public SoundOutput {
public:
    void play(const QString &name) override
    {
        if (!m_probed) {
            m_probed = true;
            m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
        }
        if (!m_hasOutput)
            return; // a machine without audio plays nothing and says nothing
        const QString key = name.toLower();
        QSoundEffect *effect = m_effects.value(key);
        if (!effect) {
            effect = new QSoundEffect();
            effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(key)));
            m_effects.insert(key, effect);
        }
        for (QSoundEffect *other : std::as_const(m_effects))
            if (other != effect)
                other->stop();
        effect->stop();
        effect->play();
    }

private:
    bool m_probed = false;
    bool m_hasOutput = false;
    QHash<QString, QSoundEffect *> m_effects; // live for the whole run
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
    static QtSoundOutput real;
    return real;
}

void SetSoundOutput(SoundOutput *output)
{
    current() = output;
}
