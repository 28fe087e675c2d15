// An argument vector built from texts, as main() receives it: argument 0 is
// the program name and argv[argc] is null. The option tests hand it to
// OptionParser, which keeps pointers into it.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Shows a test case's arguments in test names and failure messages.
inline void PrintArguments(const std::vector<std::string>& arguments, std::ostream* out)
{
    for (const std::string& argument : arguments)
        *out << '[' << argument << ']';
}

class ArgumentVector {
public:
    explicit ArgumentVector(std::vector<std::string> arguments)
        : texts(std::move(arguments))
    {
        texts.insert(texts.begin(), "tarvolin");
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
    }
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    int Count() const { return static_cast<int>(texts.size()); }
    char** Vector() { return pointers.data(); }

private:
    std::vector<std::string> texts;
    std::vector<char*> pointers;
};
