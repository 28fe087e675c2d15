#include "EInOutError.h"
#include "EditorFixtures.h"
#include "MainFormTest.h"
#include "TEditorApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace {

// An object whose event handler fails the way a handler with a file error does.
class FailingReceiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw EInOutError(QStringLiteral("Cannot open"), QStringLiteral("x.txt"),
                              QStringLiteral("broken"));
        return QObject::event(event);
    }
};

using ErrorDisplayTest = MainFormTest;

TEST_F(ErrorDisplayTest, ErrorsLeavingEventHandlersReachTheDisplay)
{
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(QStringList{"Cannot open \"x.txt\": broken"}, errors);
}

TEST_F(ErrorDisplayTest, MissingPaletteBitmapIsReportedAndTheWindowOpens)
{
    WriteLevel("level1.txt", CanonicalLevel({}));
    std::filesystem::remove(work.File("editor/images/brick003.bmp"));
    Open();

    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("editor/images/brick003.bmp")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("No such file or directory")) << errors[0].toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(nullptr, BrickButton(0));
}

TEST_F(ErrorDisplayTest, MissingToolbarPictureIsReportedAndTheWindowWorks)
{
    WriteLevel("level1.txt", CanonicalLevel({}));
    std::filesystem::remove(work.File("editor/images/save.png"));
    Open();

    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("editor/images/save.png")) << errors[0].toStdString();
    EXPECT_EQ(QStringList{"level1.txt"}, Captions());
    ASSERT_NE(nullptr, BrickButton(9));
}

TEST_F(ErrorDisplayTest, ShortcutsReachTheHandlers)
{
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Click(BrickButton(0));
    ClickCell(0, 0);

    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(programFolder + "data/levels/level1.txt", form->Level.FileName);

    // A button's shortcut clicks it the animated way, a moment later.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->Level.FileName.isEmpty(); }, 5000));
    EXPECT_EQ("Level: New one", form->labLevel->text());
}

} // namespace
