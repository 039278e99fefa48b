/*
 * Starts one detached thread per root. Each thread hands question(root), or the exception it
 * threw, to a promise whose future is kept in root order. within then waits on every future
 * against one shared deadline.
 */
#include <editor/Src/Volume_answers.h>

#include <exception>
#include <thread>
#include <utility>

Volume_answers::Volume_answers(std::vector<QString> const& roots, Question const& question)
{
    for (QString const& root : roots) {
        std::promise<QString> answer;
        answers_.push_back(answer.get_future());
        // The lambda owns its promise and its own copies of question and root, so nothing it uses
        // belongs to this object once detached.
        std::thread([answer = std::move(answer), question, root]() mutable {
            try {
                answer.set_value(question(root));
            } catch (...) {
                answer.set_exception(std::current_exception());
            }
        }).detach();
    }
}

std::vector<std::optional<QString>> Volume_answers::within(std::chrono::milliseconds bound)
{
    // One deadline for all volumes rather than bound per volume, so the whole call ends within
    // about bound.
    auto const deadline = std::chrono::steady_clock::now() + bound;
    std::vector<std::optional<QString>> answers;
    for (std::future<QString>& answer : answers_) {
        if (answer.wait_until(deadline) == std::future_status::ready)
            answers.push_back(answer.get());
        else
            answers.push_back(std::nullopt);
    }
    return answers;
}
