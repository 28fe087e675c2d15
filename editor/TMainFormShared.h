// What the main window and its panels share: the folders and the game
// program they name, and the plain widgets they make.
#pragma once

#include <QFrame>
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

inline QToolButton* CreateButton(const QString& name, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}
