#pragma once
// Filled in by the format settings work.
