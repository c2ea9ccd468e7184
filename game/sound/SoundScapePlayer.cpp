/*
 * Steps through a command list as a small state machine. update() first sits out a pending delay
 * or a waited channel, then step() runs the command at next and advances. Channels tie the
 * script's numbers to voices.
 */
#include "game/sound/SoundScapePlayer.h"

#include "game/sound/PositionalSound.h"

SoundScapePlayer::Channel* SoundScapePlayer::find(int32_t number) {
    for (Channel& c : channels)
        if (c.number == number)
            return &c;
    return nullptr;
}

void SoundScapePlayer::play(uint32_t sound, int32_t channel, bool loop, Vector2 position) {
    // The -1 of an unknown recording arrives as this value after the cast to unsigned. Returning
    // first leaves the channel's current sound playing.
    if (sound == 0xffffffffu)
        return;
    Channel* entry = find(channel);
    if (entry) {
        // Overwriting the handle alone would leave the old voice playing with no channel able to
        // stop it.
        entry->sound.stop();
    } else {
        channels.push_back({channel, {}});
        entry = &channels.back();
    }
    entry->sound = StartSound(SoundSet{&sound, 1}, loop, position, 1.0f);
}

void SoundScapePlayer::move(Vector2 position) {
    for (Channel& c : channels)
        MoveSound(c.sound, position, 1.0f);
}

bool SoundScapePlayer::step(float now, Vector2 position) {
    if (next < 0 || size_t(next) >= commands.size())
        return true;
    SoundScapeCommand const& c = commands[size_t(next)];
    switch (c.op) {
    case SoundScapeOp::play:
    case SoundScapeOp::loop:
        play(uint32_t(c.sound), c.channel, c.op == SoundScapeOp::loop, position);
        break;
    case SoundScapeOp::stop:
        if (Channel* entry = find(c.channel))
            entry->sound.stop();
        break;
    case SoundScapeOp::stopall:
        for (Channel& entry : channels)
            entry.sound.stop();
        break;
    case SoundScapeOp::delay:
        delayEnd = now + c.seconds;
        break;
    case SoundScapeOp::goto_:
        // Returning here skips the shared increment, so command 0 runs on the next call. A script
        // of nothing but goto therefore costs one jump per update instead of looping forever.
        next = 0;
        waitedChannel = -1;
        return false;
    case SoundScapeOp::keepalive:
        keepalive = true;
        break;
    case SoundScapeOp::wait:
        waitedChannel = c.channel;
        break;
    }
    ++next;
    return false;
}

bool SoundScapePlayer::update(float now, Vector2 position) {
    if (delayEnd > 0) {
        // A delay of 14 run at time 10 sets delayEnd to 24, and the script resumes at the first
        // update later than 24.
        if (delayEnd >= now)
            return keepalive;
        delayEnd = 0;
    }
    if (waitedChannel != -1) {
        // A channel that was never played has no entry and counts as finished.
        Channel* entry = find(waitedChannel);
        if (entry && entry->sound.playing())
            return false;
        waitedChannel = -1;
    }
    return step(now, position) ? keepalive : false;
}
