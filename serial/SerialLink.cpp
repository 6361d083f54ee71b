#include "serial/SerialLink.h"
