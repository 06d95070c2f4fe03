#pragma once

// The designer input and list controls: edit field, list box and report list.
#include "controls/lists/BRVDsgColors.h"
#include "controls/lists/BRVDsgEdit.h"
#include "controls/lists/BRVDsgListBox.h"
#include "controls/lists/BRVDsgListView.h"
