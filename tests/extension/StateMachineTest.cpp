/*
 * Drives a state machine with states that write each callback into their owner's log, so the tests
 * can compare the exact order of calls. States are created on first request by type, through
 * GetState or ChangeState, and then reused. A change runs Exit on the old state before Enter on
 * the new one, and FrameUpdate passes each frame to the current state, with HandleLogic called at
 * a set interval.
 */
#include "extension/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace KeloExtension;

namespace game_states {

struct Enemy {
    std::vector<std::string> log;
};

class RecordingState : public BaseState<Enemy> {
public:
    explicit RecordingState(std::string name) : name(std::move(name)) {}
    // Writes through Owner(), so the machine must have attached the state to its owner before it
    // calls OnCreated.
    void OnCreated() override { Owner()->log.push_back(name + ".created"); }
    void Enter() override { Owner()->log.push_back(name + ".enter"); }
    void Exit() override { Owner()->log.push_back(name + ".exit"); }
    void FrameUpdate() override { Owner()->log.push_back(name + ".frame"); }
    void HandleLogic() override { Owner()->log.push_back(name + ".logic"); }

private:
    std::string name;
};

struct Patrol : RecordingState {
    // Takes no arguments, because GetState and ChangeState are given nothing but the type.
    Patrol() : RecordingState("patrol") {}
};
struct Chase : RecordingState {
    Chase() : RecordingState("chase") {}
};

} // namespace game_states

using game_states::Chase;
using game_states::Enemy;
using game_states::Patrol;
using Log = std::vector<std::string>;

TEST(StateMachineTest, StartsInAPlainStateThatTheFirstChangeLeaves) {
    Enemy enemy;
    StateMachine<Enemy> machine(&enemy, 0);
    BaseState<Enemy>* plain = machine.CurrentState();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, machine.PrevState());
    EXPECT_EQ(machine.Owner(), &enemy);
    machine.FrameUpdate(); // the plain state does nothing
    EXPECT_TRUE(enemy.log.empty());
    // The plain starting state is not included in the count.
    EXPECT_EQ(machine.StateCount(), 0u);

    machine.ChangeState<Patrol>();
    EXPECT_EQ(machine.PrevState(), plain);
    EXPECT_EQ(machine.CurrentState(), machine.GetState<Patrol>());
    // The name is qualified with its namespace.
    EXPECT_EQ(machine.CurrentStateName, "game_states::Patrol");
    EXPECT_EQ(enemy.log, (Log{"patrol.created", "patrol.enter"}));
}

TEST(StateMachineTest, StatesAreCreatedOnceAndKnowTheirMachine) {
    Enemy enemy;
    StateMachine<Enemy> machine(&enemy, 0);
    Chase* first = machine.GetState<Chase>();
    Chase* second = machine.GetState<Chase>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->stateMachine(), &machine);
    EXPECT_EQ(enemy.log, (Log{"chase.created"}));
    EXPECT_TRUE(machine.CurrentStateName.empty()); // only ChangeState names the current state
}

TEST(StateMachineTest, ChangesExitTheOldStateBeforeEnteringTheNew) {
    Enemy enemy;
    StateMachine<Enemy> machine(&enemy, 0);
    machine.ChangeState<Patrol>();
    machine.ChangeState<Chase>();
    machine.ChangeState<Chase>(); // re-entering the current state
    // The new state is created between the old state's exit and its own enter, and only the first
    // time. Changing to the current state still runs exit and enter.
    EXPECT_EQ(enemy.log, (Log{"patrol.created", "patrol.enter", "patrol.exit", "chase.created", "chase.enter",
                              "chase.exit", "chase.enter"}));
    EXPECT_EQ(machine.PrevState(), machine.CurrentState());

    enemy.log.clear();
    machine.ChangeState<Patrol>();
    // Going back makes Chase current but leaves PrevState on Chase as well, so the two are not
    // swapped and a second call would not return to Patrol.
    machine.BackToPrevState();
    EXPECT_EQ(enemy.log, (Log{"chase.exit", "patrol.enter", "patrol.exit", "chase.enter"}));
    EXPECT_EQ(machine.CurrentState(), machine.GetState<Chase>());
    EXPECT_EQ(machine.PrevState(), machine.GetState<Chase>());
    EXPECT_EQ(machine.CurrentStateName, "game_states::Patrol"); // set by ChangeState only
}

TEST(StateMachineTest, LogicRunsOnceEveryIntervalPlusOneFrames) {
    struct Case {
        int interval;
        std::vector<int> logicFrames; // 1-based, within the first nine frames
    };
    // Interval 2 skips two frames and runs logic on the third, giving 3, 6 and 9; interval 0 skips
    // none.
    const std::vector<Case> cases = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1, {2, 4, 6, 8}}, {2, {3, 6, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Enemy enemy;
        StateMachine<Enemy> machine(&enemy, c.interval);
        machine.ChangeState<Patrol>();
        std::vector<int> logicFrames;
        for (int frame = 1; frame <= 9; ++frame) {
            // Cleared each frame, so the log holds just this frame's calls: the frame update
            // first, then the logic call if one is due.
            enemy.log.clear();
            machine.FrameUpdate();
            ASSERT_FALSE(enemy.log.empty());
            EXPECT_EQ(enemy.log.front(), "patrol.frame");
            if (enemy.log.size() == 2 && enemy.log[1] == "patrol.logic") logicFrames.push_back(frame);
        }
        EXPECT_EQ(logicFrames, c.logicFrames);
    }
}
