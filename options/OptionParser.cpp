#include "OptionParser.h"
