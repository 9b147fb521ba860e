/*
 * Checks how `Singleton` tracks the registered manager of a type, read through the static
 * `instance()`. The first one added registers; a second is still created, but logs an error and
 * leaves the registration alone. Destruction frees the place when the frame ends, or when the
 * whole world goes. Because the place outlives any single world, the tests also check that a new
 * world starts with none.
 */
#include <gtest/gtest.h>

#include "core/debug/debug_mgr.h"
#include "core/tasks/task_mgr.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

using namespace quill::engine;

// A manager of the global namespace, as the room's slot-machine manager is.
class RoomProbeMgr : public Quillamor::Frameworks::Singleton<RoomProbeMgr> {
    // The logged name carries the namespace with dots, so this class, which has none, is reported
    // as plain `RoomProbeMgr`.
    QUILL_COMPONENT(RoomProbeMgr)
};

namespace {

template <class T>
void ExpectSecondStaysUnregistered(const std::string& duplicateLine) {
    SCOPED_TRACE(duplicateLine);
    World world;
    ConsoleCapture log;
    // Null here shows that the worlds of earlier calls, gone when those calls returned, left
    // nothing registered.
    EXPECT_EQ(T::instance(), nullptr);
    T* first = world.CreateObject("first")->AddComponent<T>();
    T* second = world.CreateObject("second")->AddComponent<T>();
    EXPECT_EQ(T::instance(), first);
    EXPECT_NE(second, nullptr);
    std::vector<ConsoleLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, ConsoleLevel::Error);
    EXPECT_EQ(lines[0].text, duplicateLine);
}

}  // namespace

TEST(Singleton, TheFirstManagerOfATypeRegistersAndASecondOnlyReportsItself) {
    ExpectSecondStaysUnregistered<Quillamor::Mgrs::DebugMgr>(
        "Quillamor.Mgrs.DebugMgr mgr is more than one in the scene. Please check");
    ExpectSecondStaysUnregistered<Quillamor::Task::TaskMgr>(
        "Quillamor.Task.TaskMgr mgr is more than one in the scene. Please check");
    ExpectSecondStaysUnregistered<RoomProbeMgr>("RoomProbeMgr mgr is more than one in the scene. Please check");
}

TEST(Singleton, ADestroyedManagerReadsNullAndALaterOneRegistersQuietly) {
    {
        World earlier;
        earlier.CreateObject("mgr")->AddComponent<RoomProbeMgr>();
    }
    World world;
    EXPECT_EQ(RoomProbeMgr::instance(), nullptr);  // a finished world's manager is not seen

    ConsoleCapture log;
    auto* firstVisit = world.CreateObject("room")->AddComponent<RoomProbeMgr>();
    world.Destroy(firstVisit->gameObject());
    EXPECT_EQ(RoomProbeMgr::instance(), firstVisit);  // readable until the frame ends
    world.Step(0.1f);
    EXPECT_EQ(RoomProbeMgr::instance(), nullptr);

    // The place is free again after the step, so this one is no duplicate and logs nothing.
    auto* secondVisit = world.CreateObject("room")->AddComponent<RoomProbeMgr>();
    EXPECT_EQ(RoomProbeMgr::instance(), secondVisit);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Singleton, AManagerReplacedWithinOneFrameRegistersItsSuccessor) {
    World world;
    auto* old = world.CreateObject("room")->AddComponent<RoomProbeMgr>();
    world.Step(0.1f);
    ConsoleCapture log;
    world.Destroy(old->gameObject());
    // The old manager lives on until the step, yet being marked for destruction it does not make
    // its successor a duplicate. Its teardown in that step must not clear the successor's
    // registration either.
    auto* successor = world.CreateObject("room")->AddComponent<RoomProbeMgr>();
    world.Step(0.1f);
    EXPECT_EQ(RoomProbeMgr::instance(), successor);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Singleton, ARefusedDuplicateStaysInert) {
    World world;
    world.CreateObject("first")->AddComponent<Quillamor::Task::TaskMgr>();
    GameObject* second = world.CreateObject("second");
    ConsoleCapture log;
    second->AddComponent<Quillamor::Task::TaskMgr>();
    EXPECT_TRUE(second->children().empty());  // no track roots of its own
}
