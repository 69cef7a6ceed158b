/*
 * Runs small behaviour trees a frame at a time and compares the hooks they call, written as text,
 * with the expected order. Leaves and test share named tree variables: one for the answer of each
 * leaf and one diary for them all. In the diary "!" marks waking, "(" a start, "." an update and
 * ")" an end.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Answers what its variable holds, and writes its hooks into a shared diary.
class Scripted final : public ActionTask {
public:
    std::string Name;
    SharedVariable<TaskStatus> Result;
    SharedVariable<std::string> Diary;

private:
    void OnAwake() override { *Diary += Name + "! "; }
    void OnStart() override { *Diary += "(" + Name; }
    void OnEnd() override { *Diary += Name + ")"; }

    TaskStatus OnUpdate() override
    {
        *Diary += '.';
        return *Result;
    }
};

class BehaviourTreeTest : public Testing::EngineTest {
protected:
    void AddLeaf(CompositeTask& parent, const std::string& name, TaskStatus result)
    {
        auto& leaf = parent.Add<Scripted>();
        leaf.Name = name;
        // The variable bears the leaf's name, so a test can change the answer later by writing to
        // it.
        leaf.Result = Tree.Variable<TaskStatus>(name);
        leaf.Diary = Tree.Variable<std::string>("Diary");
        *leaf.Result = result;
    }

    std::string Tick()
    {
        Step();
        // Empties the diary, so the next tick shows its own hooks alone.
        return std::exchange(*Tree.Variable<std::string>("Diary"), "");
    }

    BehaviourTree& Tree = Make<BehaviourTree>();
};

TEST_F(BehaviourTreeTest, ASequenceGoesOnWithItsRunningChildAndTheTreeStopsAtAResult)
{
    AddLeaf(Tree.Root, "a", TaskStatus::Success);
    AddLeaf(Tree.Root, "b", TaskStatus::Running);
    AddLeaf(Tree.Root, "c", TaskStatus::Success);
    EXPECT_EQ(Tick(), "a! b! c! (a.a)(b.");
    EXPECT_EQ(Tick(), ".");

    Tree.SetEnabled(false);
    EXPECT_EQ(Tick(), "b)");
    Tree.SetEnabled(true);
    *Tree.Variable<TaskStatus>("b") = TaskStatus::Failure;
    // Enabling again starts over at a, without a second waking. The failure of b ends the sequence
    // before c and disables the tree.
    EXPECT_EQ(Tick(), "(a.a)(b.b)");
    EXPECT_FALSE(Tree.IsEnabled());
}

TEST_F(BehaviourTreeTest, AReevaluatingSelectorLetsAnEarlierBranchTakeOverOneRoundATick)
{
    auto& repeat = Tree.Root.Add<RepeatTask>();
    repeat.Count = 2;
    auto& selector = repeat.Add<SelectorTask>();
    selector.Reevaluates = true;
    AddLeaf(selector, "flee", TaskStatus::Failure);
    AddLeaf(selector, "walk", TaskStatus::Running);
    Tick();
    EXPECT_EQ(Tick(), "(flee.flee).");

    *Tree.Variable<TaskStatus>("flee") = TaskStatus::Success;
    // The earlier branch finishes first and then the running walk is ended. This completes round
    // one; the second round waits for the next tick, and after it the tree is silent.
    EXPECT_EQ(Tick(), "(flee.flee)walk)");
    EXPECT_EQ(Tick(), "(flee.flee)");
    EXPECT_EQ(Tick(), "");
}

} // namespace
