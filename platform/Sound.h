#pragma once

#include <QString>

// Plays the two throw sounds by name ("shakedice", "throwdice"). A new sound
// stops the one playing. Tests put a recorder in place of the real output.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString &name) = 0;
    // 0 (silent) to 1 (full); players that cannot set it ignore it.
    virtual void setVolume(double volume) { (void)volume; }
};

// Reads the sound settings (Sound=on|off, SoundVolume=0..100) again; they are
// read on the first sound and after the Settings window changed them.
void ApplySoundSettings();
// Whether the settings ask for silence (Sound=off).
bool SoundOffInSettings();

SoundOutput &Sounds();
// Replaces the output (not owned); nullptr restores the real one.
void SetSoundOutput(SoundOutput *output);
