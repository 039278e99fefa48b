/*
 * Checks that Accept on each object class reaches the visitor's Visit overload for that class, and
 * reaches catch_all when the visitor does not list the class. The samples table builds a fresh
 * object per case through a factory. The parameterised tests run every sample through a visitor
 * that records which overload ran. Two plain tests check that Accept contains an exception thrown
 * from catch_all and that it ignores a visitor that is not an object visitor.
 */
#include <engine/tests/support/Object_samples.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <ostream>

using namespace Korvane;
using namespace korvane_test;

namespace {

// A visitor of this program, outside the engine library, that lists the eleven
// classes with a record and names the visit that ran.
class Naming_visitor : public BaseObjectVisitor,
                       public Loki::Visitor<Object_decoration>,
                       public Loki::Visitor<Object_hero>,
                       public Loki::Visitor<Object_town>,
                       public Loki::Visitor<Object_monster>,
                       public Loki::Visitor<Object_artifact>,
                       public Loki::Visitor<Object_resource>,
                       public Loki::Visitor<Object_owned>,
                       public Loki::Visitor<Object_trigger>,
                       public Loki::Visitor<Object_event>,
                       public Loki::Visitor<Object_sign>,
                       public Loki::Visitor<Object_lighthouse> {
public:
    // Each overload writes a fixed tag into visited, and the parameterised test compares it with
    // the sample's name, so a tag and its row in samples must be spelt alike.
    void Visit(Object_decoration&) override { visited = "decoration"; }
    void Visit(Object_hero&) override { visited = "hero"; }
    void Visit(Object_town&) override { visited = "town"; }
    void Visit(Object_monster&) override { visited = "monster"; }
    void Visit(Object_artifact&) override { visited = "artifact"; }
    void Visit(Object_resource&) override { visited = "resource"; }
    void Visit(Object_owned&) override { visited = "owned"; }
    void Visit(Object_trigger&) override { visited = "trigger"; }
    void Visit(Object_event&) override { visited = "event"; }
    void Visit(Object_sign&) override { visited = "sign"; }
    void Visit(Object_lighthouse&) override { visited = "lighthouse"; }
    // Reached for any class without a Loki::Visitor base here; of the twelve samples only the mine
    // takes this path.
    void catch_all(Object_base&) override { visited = "catch_all"; }

    // Empty until Accept runs, so an Accept that reaches no overload fails the comparison.
    std::string visited;
};

// Lists heroes alone, so every other sample must fall through to catch_all.
class Hero_only_visitor : public BaseObjectVisitor, public Loki::Visitor<Object_hero> {
public:
    void Visit(Object_hero&) override { visited = "hero"; }
    void catch_all(Object_base&) override { visited = "catch_all"; }

    std::string visited;
};

// One row of the parameterised suite, where name serves both as the gtest case name and as the
// expected tag.
struct Sample {
    char const* name;
    // A factory rather than an object, so each test gets its own fresh instance.
    std::function<std::unique_ptr<Object_base>()> make;
};

// Test listings name the case instead of dumping its bytes.
void PrintTo(Sample const& c, std::ostream* os) { *os << c.name; }

// Captures the constructor arguments by copy and builds a new object of the given class on
// one_cell() and trigger_cell() each time the factory is called; Kind is empty for classes that
// take no extra argument.
template <class Object, class... Kind>
std::function<std::unique_ptr<Object_base>()> sample(Kind... kind)
{
    return [=] { return std::unique_ptr<Object_base>(new Object(one_cell(), trigger_cell(), kind...)); };
}

// Twelve rows against the eleven classes Naming_visitor lists; the mine row is the one that
// exercises the catch-all.
std::vector<Sample> const samples{
    {"decoration", sample<Object_decoration>()},
    {"hero", sample<Object_hero>(Human)},
    {"town", sample<Object_town>(Elf)},
    {"monster", sample<Object_monster>(Monster(3))},
    {"artifact", sample<Object_artifact>(Artifact(3))},
    {"resource", sample<Object_resource>(Wood)},
    {"owned", sample<Object_owned>(Owned(3))},
    {"trigger", sample<Object_trigger>(Trigger(3))},
    {"event", sample<Object_event>()},
    {"sign", sample<Object_sign>()},
    {"lighthouse", sample<Object_lighthouse>()},
    {"mine", sample<Object_mine>(Gold)},
};

class Object_visit : public testing::TestWithParam<Sample> {};

TEST_P(Object_visit, reaches_the_visit_of_its_own_class)
{
    auto object = GetParam().make();
    Naming_visitor visitor;
    object->Accept(visitor);
    // No visitor lists mines: they always reach the catch-all.
    std::string const expected = GetParam().name == std::string("mine") ? "catch_all" : GetParam().name;
    EXPECT_EQ(visitor.visited, expected);
}

TEST_P(Object_visit, of_a_class_the_visitor_does_not_list_reaches_the_catch_all)
{
    auto object = GetParam().make();
    Hero_only_visitor visitor;
    object->Accept(visitor);
    std::string const expected = GetParam().name == std::string("hero") ? "hero" : "catch_all";
    EXPECT_EQ(visitor.visited, expected);
}

// The generator names each case after its row, and gtest accepts only letters, digits and
// underscores there; every name in samples meets that.
INSTANTIATE_TEST_SUITE_P(Object_classes, Object_visit, testing::ValuesIn(samples),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Object_visit, a_throwing_catch_all_does_not_leave_accept)
{
    // Accept is expected to contain an exception from catch_all, and called proves the handler
    // really ran rather than being skipped.
    struct Throwing_visitor : BaseObjectVisitor {
        void catch_all(Object_base&) override
        {
            called = true;
            throw std::runtime_error("from the catch-all");
        }
        bool called = false;
    };
    Object_mine mine(one_cell(), trigger_cell(), Gold);
    Throwing_visitor visitor;
    EXPECT_NO_THROW(mine.Accept(visitor));
    EXPECT_TRUE(visitor.called);
}

TEST(Object_visit, a_guest_that_is_no_object_visitor_is_not_called)
{
    // A bare Loki::BaseVisitor has no object visitor base, so Accept must neither dispatch nor
    // throw.
    Loki::BaseVisitor stranger;
    Object_town town(one_cell(), trigger_cell(), Human);
    EXPECT_NO_THROW(town.Accept(stranger));
}

} // namespace
