// The editor's application object and its one error display. An error that
// leaves a handler (a file that cannot be read or written) ends that handler
// and is shown to the designer here; the editor then goes on running.
// Handlers called through signals run inside Protect(); notify() catches
// whatever still leaves an event handler.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

class TEditorApplication : public QApplication {
public:
    // Shows one error message; replaceable so that tests can record instead.
    using TErrorDisplay = std::function<void(const QString& message)>;

    TEditorApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs a handler; an exception ends it and goes to the error display.
    // Returns false when that happened.
    static bool Protect(const std::function<void()>& handler);
    static void HandleException(const std::exception& error);

    // A slot that runs the object's handler under Protect.
    template <class T, class... Args>
    static auto Protected(T* object, void (T::*handler)(Args...))
    {
        return [object, handler](Args... args) { Protect([&] { (object->*handler)(args...); }); };
    }

    // An empty display restores the message box.
    static void SetErrorDisplay(TErrorDisplay display);

private:
    static void ShowErrorBox(const QString& message);
    static TErrorDisplay errorDisplay;
};
