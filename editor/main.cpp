// tarvedit: the level editor's entry. It finds the data folder as the game
// does (DataFolder: the working folder, beside the program, the installed
// data) and works in it, so that levels, pictures and the level list are
// read relative to that folder wherever the editor was started from (a run
// folder, a desktop menu, an installed copy).
#include "DataFolder.h"
#include "TEditorApplication.h"
#include "TMainForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

int main(int argc, char** argv)
{
    TEditorApplication app(argc, argv);
    // Where the window's size and splitter positions are kept.
    TEditorApplication::setOrganizationName(QStringLiteral("tarvolin"));
    TEditorApplication::setApplicationName(QStringLiteral("tarvedit"));
    const std::vector<std::string> candidates = DataFolder::Candidates(
        QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath().toStdString());
    const std::string data = DataFolder::Find(candidates);
    if (data.empty() || !QDir::setCurrent(QString::fromStdString(data))) {
        QMessageBox::critical(nullptr, QStringLiteral("Tarvolin Level Editor"),
                              QString::fromStdString(DataFolder::NotFound(candidates)));
        return 1;
    }
    TMainForm form;
    form.show();
    return app.exec();
}
