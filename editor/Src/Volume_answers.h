#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <vector>

// Asks every volume one question at once, each in a thread of its own, and gives the
// answers that came within a bound. Any look at a volume can keep its thread in the
// kernel for good (a network share or a user-space file system whose server no longer
// answers), so these threads are never waited for again, not even when the program
// ends: each owns its copy of the question and the volume's root, and hands its answer
// over through state it shares with the asker.
class Volume_answers {
public:
    using Question = std::function<QString (QString const& root)>;

    Volume_answers(std::vector<QString> const& roots, Question const& question);

    // The answers in the order of the roots, once all of them are in or bound has
    // passed, whichever comes first: none for a volume that has not answered by then.
    // A question that failed raises its exception here.
    std::vector<std::optional<QString>> within(std::chrono::milliseconds bound);

private:
    std::vector<std::future<QString>> answers_;
};
