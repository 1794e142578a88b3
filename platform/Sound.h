#pragma once

#include <QString>

// Plays the two throw sounds by name ("shakedice", "throwdice"). A new sound
// stops the one playing. Tests put a recorder in place of the real output.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString &name) = 0;
};

SoundOutput &Sounds();
// Replaces the output (not owned); nullptr restores the real one.
void SetSoundOutput(SoundOutput *output);
