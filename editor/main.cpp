// tarvedit: the level editor's entry. Levels, pictures and the level list
// are read relative to the working folder.
#include "TEditorApplication.h"
#include "TMainForm.h"

int main(int argc, char** argv)
{
    TEditorApplication app(argc, argv);
    TMainForm form;
    form.show();
    return app.exec();
}
