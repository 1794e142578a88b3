#include "net/PlayInfo.h"
