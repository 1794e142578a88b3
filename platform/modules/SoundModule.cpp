// The sound player, kept in a module of its own so that the multimedia
// libraries load with the first sound and not at start-up.
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput()
        : m_hasOutput(!QMediaDevices::audioOutputs().isEmpty())
    {
    }

    void play(const QString &name) override
    {
        if (!m_hasOutput)
            return; // a machine without audio plays nothing and says nothing
        const QString key = name.toLower();
        QSoundEffect *effect = m_effects.value(key);
        if (!effect) {
            effect = new QSoundEffect();
            effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(key)));
            m_effects.insert(key, effect);
        }
        // A new sound cuts the one playing; sounds are never mixed.
        for (QSoundEffect *other : std::as_const(m_effects))
            if (other != effect)
                other->stop();
        effect->stop();
        effect->setVolume(m_volume);
        effect->play();
    }

    void setVolume(double volume) override { m_volume = volume; }

private:
    bool m_hasOutput;
    double m_volume = 1.0;
    QHash<QString, QSoundEffect *> m_effects; // live for the whole run
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *dobrant_create_sound_output()
{
    return new QtSoundOutput();
}
