/*
 * Routes each std::exception thrown during event delivery or in a Protect-wrapped handler to one
 * replaceable display, a modal message box unless SetErrorDisplay installed another.
 */
#include "TEditorApplication.h"

#include <QMessageBox>

TEditorApplication::TErrorDisplay TEditorApplication::errorDisplay =
    &TEditorApplication::ShowErrorBox;

TEditorApplication::TEditorApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TEditorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        HandleException(error);
        // false reports the event as not handled; only std::exception and types derived from it
        // are caught.
        return false;
    }
}

bool TEditorApplication::Protect(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        HandleException(error);
        return false;
    }
}

void TEditorApplication::HandleException(const std::exception& error)
{
    errorDisplay(QString::fromUtf8(error.what()));
}

void TEditorApplication::SetErrorDisplay(TErrorDisplay display)
{
    // Calling an empty std::function throws bad_function_call, so an empty display is replaced by
    // the message box.
    errorDisplay = display ? std::move(display) : TErrorDisplay(&TEditorApplication::ShowErrorBox);
}

void TEditorApplication::ShowErrorBox(const QString& message)
{
    // Parented to the active window so it shows over it; exec blocks until Ok.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
