#pragma once

namespace tonvex {

// The game's awards and high scores for the portal services. The log lines say what was
// actually submitted.
class AwardSender {
public:
    // After a completed run: award1 (Mysterious), award2 (Cavern), award3 (collect, level 5),
    // award4 (painting, level 10), each tested on its own.
    static void sendAwardOnComplete();
    static void sendScore(int score);
    // When every cloth is unlocked.
    static void sendAward5();

    AwardSender() = delete;
};

}  // namespace tonvex
