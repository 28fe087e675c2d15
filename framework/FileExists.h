// True when something (a file or a folder) exists at the path.
#pragma once

bool FileExists(const char* path);
