#include "app/FormatSettings.h"
