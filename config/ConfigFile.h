// The settings file: an ordered list of key/value entries that reads and
// writes lines of "key=value". The game keeps its settings ("tarvolin.cfg")
// in one; this class knows nothing of particular keys.
//
// Read understands sections ("[video]" turns the following keys into
// "video.key"), whole-line comments (";" or "#") and double-quoted values.
// Write puts every entry on one line exactly as stored, with no quotes and no
// section headers, so a value with white space in it does not read back.
// Failures give a false result and a log line, with the file and the system's
// reason where a file could not be opened; nothing is thrown.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ConfigFile {
public:
    using Entry = std::pair<std::string, std::string>; // key, value

    // Appends the file's entries to the list (duplicates too). False when the
    // file cannot be read, is no regular file (a FIFO, a device, a folder),
    // is larger than LargestTextFile or a line is malformed; the entries read
    // before a bad line stay. A last line without its line feed is not read.
    bool Read(const std::string& path);
    // Reads like Read, but a malformed line does not end the reading: it is
    // left out with a log line naming the file and the line's number, and
    // every line after it is read, the last one too when it lacks its line
    // feed. False when the file cannot be read or a line was left out.
    bool ReadValidLines(const std::string& path);
    // Replaces the file with one line per entry, in list order. The old file
    // is only ever replaced whole: a failure or a power cut leaves it as it
    // was or leaves the complete new one. Only in a folder that takes no new
    // file is a writable old file written over in place instead.
    bool Write(const std::string& path) const;

    // Lookups act on the first entry with exactly this key.
    bool Has(const std::string& key) const;
    // Empty when there is no such key.
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& section, const std::string& key) const;
    // Base 10 like strtol, clamped to the int range; 0 without digits.
    int GetInt(const std::string& key) const;
    int GetInt(const std::string& section, const std::string& key) const;
    // True exactly for "true" and "1".
    bool GetBool(const std::string& key) const;

    // Replaces the first entry's value, or appends the pair. The section
    // setters take the key before the section, unlike the getters.
    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, const std::string& section, const std::string& value);
    void SetInt(const std::string& key, int n);
    void SetInt(const std::string& key, const std::string& section, int n);
    void SetBool(const std::string& key, bool b);

    const std::vector<Entry>& Entries() const { return entries; }

private:
    bool ReadLines(const std::string& path, bool skipBadLines);
    const Entry* Find(const std::string& key) const;

    std::vector<Entry> entries;
};
