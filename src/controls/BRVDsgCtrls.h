#pragma once

// The designer input and list controls: edit field, list box and report list.
#include "controls/BRVDsgColors.h"
#include "controls/BRVDsgEdit.h"
#include "controls/BRVDsgListBox.h"
#include "controls/BRVDsgListView.h"
