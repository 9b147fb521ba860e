#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/local_services.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "tests/support/network_frames.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

// A world with the device, SDK and HTTP services a local run has, against the stand-in server,
// its saves in a temporary folder; the test builds its scene and steps it in network frames.
class LocalRunTest : public ::testing::Test {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    quill::testing::TempFolder persistent;
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    std::unique_ptr<LocalServices> services;

    void SetUp() override {
        server.ClearFaults();
        server.ClearRequests();
        quill::storage::DataFolders::SetPersistent(persistent.Path());
        services = std::make_unique<LocalServices>(world, persistent.Path(), server.BaseUrl(), quill::test::StandInServer::CaFile());
    }

    void TearDown() override {
        server.ClearFaults();
        services.reset();
    }

    void Step() { quill::test::StepNetworkFrame(world); }
    template <class Done>
    bool StepUntil(Done done, int frames = 6000) {
        return quill::test::StepNetworkFramesUntil(world, done, frames);
    }
};
