#include "SDLApp.h"
#include "fwLog.h"
int main() { return 0; }
