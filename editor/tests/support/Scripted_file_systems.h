#pragma once

// File systems that answer the phone copy's size query as a test scripts them, slowly
// or never too. The search hands copies of the query to threads that may outlive it,
// so the copies share their state; the script's end lets every query that has not
// answered return and waits until no thread holds a copy any more, so that a thread
// that touches what the search left behind is caught while the test still runs.

#include <editor/Src/Phone_copy.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Editor_test {

// What a file system answers when asked for its size.
enum class Size_answer {
    blocks,
    no_size,
    // Asked, and fails (statvfs does so on a mount point that is gone).
    none,
    // Answers with its blocks, but only after a while well within the test's bound.
    late,
    // Returns only at the script's end, and then with nothing; a search that waits for
    // it fails after a minute instead of hanging.
    never
};

// Long enough for every file system that answers at all, late ones too, on a busy
// machine; the search waits it whole only when a file system never answers.
inline constexpr std::chrono::milliseconds test_bound = std::chrono::seconds(2);

class Scripted_file_systems {
public:
    Scripted_file_systems() : gone_(state_->gone.get_future()) {}
    // Every copy of the query must be dropped before: the tests declare the script
    // before whatever holds one.
    ~Scripted_file_systems()
    {
        {
            std::lock_guard const lock(state_->mutex);
            state_->released = true;
        }
        state_->release.notify_all();
        state_.reset();
        gone_.wait();
    }
    Scripted_file_systems(Scripted_file_systems const&) = delete;
    Scripted_file_systems& operator=(Scripted_file_systems const&) = delete;

    // A mount point not scripted answers with its blocks.
    void script(QString const& mount_point, Size_answer answer)
    {
        std::lock_guard const lock(state_->mutex);
        state_->answers[QFile::encodeName(mount_point)] = answer;
    }

    File_system_size query() const
    {
        return [state = state_](QByteArray const& mount_point) { return state->answer(mount_point); };
    }

    // The mount points asked so far, sorted: the search asks them all at once.
    std::vector<QString> asked() const
    {
        std::lock_guard const lock(state_->mutex);
        std::vector<QString> asked = state_->asked;
        std::sort(asked.begin(), asked.end());
        return asked;
    }

    Phone_search search(std::vector<QString> const& volumes) const
    {
        return {[volumes] { return volumes; }, query(), test_bound};
    }

private:
    struct State {
        ~State() { gone.set_value(); }

        std::optional<std::uint64_t> answer(QByteArray const& mount_point)
        {
            std::unique_lock lock(mutex);
            asked.push_back(QFile::decodeName(mount_point));
            auto const scripted = answers.find(mount_point);
            switch (scripted == answers.end() ? Size_answer::blocks : scripted->second) {
            case Size_answer::blocks:
                return 4096;
            case Size_answer::no_size:
                return 0;
            case Size_answer::none:
                return std::nullopt;
            case Size_answer::late:
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                return 4096;
            case Size_answer::never:
                if (!release.wait_for(lock, std::chrono::minutes(1), [&] { return released; }))
                    ADD_FAILURE() << "the search still waits for " << mount_point.constData()
                                  << ", which never answers, instead of passing it over";
                return std::nullopt;
            }
            return std::nullopt;
        }

        std::mutex mutex;
        std::condition_variable release;
        bool released = false;
        std::map<QByteArray, Size_answer> answers;
        std::vector<QString> asked;
        std::promise<void> gone;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::future<void> gone_;
};

}
