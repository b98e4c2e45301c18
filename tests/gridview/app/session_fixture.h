// gridview's windows on a desktop of the test's own: a session started from options, as main
// starts one, and files the test writes for it.
#pragma once

#include "gridview/scratch_folder.h"
#include "gridview/session.h"

#include "win16/harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gridview_test {

class SessionTest : public testing::Test {
protected:
    gridview::App& Start(const gridview::Options& options)
    {
        std::string error;
        session_ = gridview::Session::Start(app_instance_, options, "", &error);
        EXPECT_TRUE(session_) << error;
        desktop_.Pump();
        return session_->app();
    }

    int32_t GridRows() const
    {
        return SendMessage(session_->app().table_grid, TBM_GETROWCOUNT, 0, 0);
    }
    int32_t VisibleRows() const
    {
        return SendMessage(session_->app().table_grid, TBM_GETVISIBLEROWS, 0, 0);
    }

    harness::Desktop desktop_{640, 480};
    HINSTANCE app_instance_ = desktop_.CreateInstance("GRIDVIEW");
    gridview_test::ScratchFolder dir_;
    std::unique_ptr<gridview::Session> session_;
};

} // namespace gridview_test
