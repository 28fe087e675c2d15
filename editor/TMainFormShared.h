// What the main window and its panels share: the folders and the game
// program they name, and the plain widgets they make.
#pragma once

#include <QFrame>
#include <QKeySequence>
#include <QString>
#include <QToolButton>

inline const QString LevelsFolder = QStringLiteral("data/levels/");
// The game's pictures; its sub-folders are the skins.
inline const QString ImagesFolder = QStringLiteral("data/images/");

#ifdef Q_OS_WIN
inline const QString GameProgram = QStringLiteral("tarvolin.exe");
#else
inline const QString GameProgram = QStringLiteral("tarvolin");
#endif

inline QFrame* CreatePanel(const QString& name)
{
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

// A tooltip naming the key that does the same as the button.
inline QString HintWithKey(const QString& text, const QKeySequence& key)
{
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

inline QToolButton* CreateButton(const QString& name, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}
