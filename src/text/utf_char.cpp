#include "text/utf_char.h"
