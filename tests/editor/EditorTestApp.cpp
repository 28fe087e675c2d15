// The window tests share one application object for the whole run: the
// editor's own, so that its error display is the one the tests see.
#include "TEditorApplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EditorApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "EditorWindowTest";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<TEditorApplication>(argc, argv);
        TEditorApplication::setOrganizationName(QStringLiteral("tarvolin"));
    }

    void TearDown() override { app.reset(); }

private:
    std::unique_ptr<TEditorApplication> app;
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new EditorApplicationEnvironment);

} // namespace
