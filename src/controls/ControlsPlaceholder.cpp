// Keeps the library non-empty until its first control lands.
