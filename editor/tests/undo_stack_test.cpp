/*
 * Checks Undo_stack and Undo_controller against a Counter model. A table of step strings drives a
 * stack, and each case checks the saved, can-undo and can-redo flags it ends with. Other tests
 * check the order of undo and redo calls, how discard treats pending commands, and the description
 * lists. A throwing call made through the controller must empty the history, clear the saved mark,
 * refresh the view once and surface as Undo_error. The last test checks which controller calls
 * refresh the view.
 */
#include <editor/Src/Undo_controller.h>
#include <editor/Src/Undo_error.h>
#include <editor/Src/Undo_stack.h>

#include <editor/tests/support/Fake_view.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Editor_test;

namespace {

// A model of one number: each modifying record adds its own power of two, so the
// value tells exactly which records are in effect.
class Counter {
public:
    int value = 0;
    void add(int amount) { value += amount; }
    // Applies the amount at once, as an edit would, then returns a command whose undo subtracts it
    // and whose redo adds it again. The calls capture this, so the Counter must outlive the stack.
    Undo_command command(int amount)
    {
        add(amount);
        Undo_command command;
        command.add_undo_calls({[this, amount] { add(-amount); }});
        command.add_redo_calls({[this, amount] { add(amount); }});
        return command;
    }
};

// Steps: m commits a modifying record, n one that does not modify, u undoes, r redoes,
// s marks saved, c clears.
struct Sequence {
    char const* name;
    char const* steps;
    // Passed to set_max_size; the table uses 0 and -1 where no record is dropped.
    int max_size;
    bool saved;
    bool can_undo;
    bool can_redo;
};

void PrintTo(Sequence const& sequence, std::ostream* os)
{
    *os << sequence.name;
}

class Undo_sequence : public testing::TestWithParam<Sequence> {};

TEST_P(Undo_sequence, ends_in_the_expected_state)
{
    Undo_stack stack;
    stack.set_max_size(GetParam().max_size);
    Counter counter;
    // next doubles on every m and n, so the modifying records add 1, 2, 4 and so on. An n passes 0
    // but still uses up a power.
    int next = 1;
    for (char const* step = GetParam().steps; *step; ++step) {
        switch (*step) {
        case 'm':
        case 'n':
            stack.add_command(counter.command(*step == 'm' ? next : 0));
            next *= 2;
            stack.commit(QString(*step), *step == 'm');
            break;
        case 'u': stack.undo(); break;
        case 'r': stack.redo(); break;
        case 's': stack.mark_saved(); break;
        case 'c': stack.clear(); break;
        }
    }
    EXPECT_EQ(stack.is_saved(), GetParam().saved);
    EXPECT_EQ(stack.can_undo(), GetParam().can_undo);
    EXPECT_EQ(stack.can_redo(), GetParam().can_redo);
    // Each added command is committed in the same step, so no sequence leaves one pending.
    EXPECT_FALSE(stack.has_pending());
}

// For example, "mark_shifts_with_dropped_records" runs m, marks saved after it, then adds three m.
// With max 3 the oldest record drops and the mark moves to the start, so three undos reach it and
// the stack is saved again.
INSTANTIATE_TEST_SUITE_P(
    Cases, Undo_sequence,
    testing::Values(Sequence{"new_stack", "", 0, true, false, false},
                    Sequence{"one_edit", "m", 0, false, true, false},
                    Sequence{"saved_edit", "ms", 0, true, true, false},
                    Sequence{"undo_after_save", "msu", 0, false, false, true},
                    Sequence{"redo_back_to_save", "msur", 0, true, true, false},
                    Sequence{"save_lost_in_erased_tail", "msum", 0, false, true, false},
                    Sequence{"save_lost_even_after_undoing_new_record", "msumu", 0, false, false, true},
                    Sequence{"non_modifying_record_keeps_saved", "msn", 0, true, true, false},
                    Sequence{"undo_to_mark_and_commit_non_modifying", "msmun", 0, true, true, false},
                    Sequence{"save_before_marks_moves_past_them", "mnnuus", 0, true, true, true},
                    Sequence{"redoing_marks_stays_saved", "mnnuusrr", 0, true, true, false},
                    Sequence{"undo_before_moved_mark", "mnnuusu", 0, false, false, true},
                    Sequence{"mark_past_undone_record_then_non_modifying", "mnusn", 0, true, true, false},
                    Sequence{"oldest_dropped_with_saved_mark", "smmmm", 3, false, true, false},
                    Sequence{"dropped_mark_stays_lost_after_undo", "smmmmuuu", 3, false, false, true},
                    Sequence{"mark_shifts_with_dropped_records", "msmmmuuu", 3, true, false, true},
                    Sequence{"dropped_non_modifying_keep_saved", "snnnn", 3, true, true, false},
                    Sequence{"no_limit_keeps_all", "mmmmmuuuuu", 0, true, false, true},
                    Sequence{"negative_limit_keeps_all", "mmmmmuuuuu", -1, true, false, true},
                    Sequence{"limit_counts_records", "mmmmmuuuuu", 2, false, false, true},
                    Sequence{"undo_at_start_ignored", "uum", 0, false, true, false},
                    Sequence{"redo_at_end_ignored", "mrr", 0, false, true, false},
                    Sequence{"cleared_is_saved", "mmc", 0, true, false, false}),
    [](auto const& info) { return std::string(info.param.name); });

// Undo runs the commands newest first, and each command's undo calls last to first; redo runs both
// in the given order.
TEST(Undo_stack, undo_and_redo_run_commands_in_order)
{
    std::vector<std::string> calls;
    auto const call = [&calls](std::string const& name) { return [&calls, name] { calls.push_back(name); }; };
    Undo_command first;
    first.add_undo_calls({call("undo 1a"), call("undo 1b")});
    first.add_redo_calls({call("redo 1a"), call("redo 1b")});
    Undo_command second;
    second.add_undo_calls({call("undo 2")});
    second.add_redo_calls({call("redo 2")});
    Undo_stack stack;
    stack.add_command(first);
    stack.add_command(second);
    EXPECT_TRUE(stack.has_pending());
    stack.commit("record", true);
    stack.undo();
    stack.redo();
    EXPECT_EQ(calls, (std::vector<std::string>{"undo 2", "undo 1b", "undo 1a", "redo 1a", "redo 1b", "redo 2"}));
}

// discard runs the pending undo calls, taking the value from 7 back to 1, while the committed
// "one" stays.
TEST(Undo_stack, discard_takes_pending_back_and_keeps_the_history)
{
    Undo_stack stack;
    Counter counter;
    stack.add_command(counter.command(1));
    stack.commit("one", true);
    stack.add_command(counter.command(2));
    stack.add_command(counter.command(4));
    stack.discard();
    EXPECT_EQ(counter.value, 1);
    EXPECT_FALSE(stack.has_pending());
    std::vector<QString> undo;
    stack.undo_descriptions(&undo);
    EXPECT_EQ(undo, std::vector<QString>{"one"});
}

// A commit with no commands still makes a record. Undone records are listed with the next to redo
// first.
TEST(Undo_stack, descriptions_list_done_oldest_first_and_undone_next_first)
{
    Undo_stack stack;
    for (QString name : {"a", "b", "c", "d"})
        stack.commit(name, true);
    stack.undo();
    stack.undo();
    std::vector<QString> undo;
    std::vector<QString> redo;
    stack.undo_descriptions(&undo);
    stack.redo_descriptions(&redo);
    EXPECT_EQ(undo, (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(redo, (std::vector<QString>{"c", "d"}));
}

// A step whose call fails leaves the model between states: nothing of the history can
// be trusted any more, and the map can no longer be taken for saved.
enum class Failing { undo, redo, discard };

void PrintTo(Failing failing, std::ostream* os)
{
    *os << (failing == Failing::undo ? "undo" : failing == Failing::redo ? "redo" : "discard");
}

class Undo_failure : public testing::TestWithParam<Failing> {};

// For undo, the failing command is committed; for redo, it is committed and then undone through
// the stack with a harmless undo call; for discard, it stays pending. updates is read after this
// setup, so the check counts only the controller's refresh.
TEST_P(Undo_failure, clears_the_history_refreshes_the_view_and_reports_it)
{
    Undo_stack stack;
    Fake_view view;
    Undo_controller controller(&stack, &view);
    stack.commit("good", true);
    stack.mark_saved();
    Undo_command failing;
    auto const fail = [] { throw std::runtime_error("disk on fire"); };
    failing.add_undo_calls({GetParam() == Failing::redo ? Undo_command::Call([] {}) : Undo_command::Call(fail)});
    failing.add_redo_calls({fail});
    stack.add_command(failing);
    if (GetParam() != Failing::discard)
        stack.commit("failing", true);
    if (GetParam() == Failing::redo)
        stack.undo();
    int const updates = view.actions_updates;

    try {
        switch (GetParam()) {
        case Failing::undo: controller.undo(); break;
        case Failing::redo: controller.redo(); break;
        case Failing::discard: controller.discard(); break;
        }
        ADD_FAILURE() << "no Undo_error";
    } catch (Undo_error const& error) {
        EXPECT_NE(std::string(error.what()).find("disk on fire"), std::string::npos);
    }
    EXPECT_EQ(view.actions_updates, updates + 1);
    EXPECT_FALSE(stack.can_undo());
    EXPECT_FALSE(stack.can_redo());
    EXPECT_FALSE(stack.has_pending());
    EXPECT_FALSE(stack.is_saved());
}

// Discard breaks out of the switch and reaches the final return.
std::string failing_name(testing::TestParamInfo<Failing> const& info)
{
    switch (info.param) {
    case Failing::undo: return "undo";
    case Failing::redo: return "redo";
    case Failing::discard: break;
    }
    return "discard";
}

INSTANTIATE_TEST_SUITE_P(Steps, Undo_failure, testing::Values(Failing::undo, Failing::redo, Failing::discard),
                         failing_name);

// begin and add_command do not refresh the view; commit, undo and redo refresh it once each,
// giving 3, and discard adds none.
TEST(Undo_controller, refreshes_the_view_after_every_change_of_the_history_but_discard)
{
    Undo_stack stack;
    Fake_view view;
    Undo_controller controller(&stack, &view);
    controller.begin();
    controller.add_command(Undo_command());
    EXPECT_EQ(view.actions_updates, 0);
    controller.commit("a", true);
    controller.undo();
    controller.redo();
    EXPECT_EQ(view.actions_updates, 3);
    controller.add_command(Undo_command());
    controller.discard();
    EXPECT_EQ(view.actions_updates, 3);
}

}
