#pragma once

// The toolkit's string hash, on processors with vector AES, leaves the upper
// halves of the 256-bit vector registers in use without clearing them. Until
// something does, every SSE instruction of code compiled for any x86-64 waits
// on those halves; SQLite's date arithmetic is made of such instructions, and
// a project's wage took a third longer for the same instructions.

// Clears them; nothing on processors without AVX.
void ClearUpperVectorState();
