#pragma once

#include <stdint.h>

/* Turns EMF and placeable WMF page pictures into a PDF file, one document at a time.
   Every function returns 0 on success and a non-zero value when it failed; none of them
   throws. The values: 1 no open document, 2 file cannot be created, read or written,
   3 not a metafile, a damaged one or one asking for far more work than any page needs (what
   was drawn before stays on the page),
   4 PDF writer failure, 5 out of memory, 6 internal error. */

#if defined(__i386__) && !defined(_WIN64)
#define EMFPAGES_CALL __attribute__((stdcall))
#else
#define EMFPAGES_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

int32_t EMFPAGES_CALL BeginDoc(const char *FileName);
int32_t EMFPAGES_CALL EndDoc(void);
int32_t EMFPAGES_CALL NewPage(void);
int32_t EMFPAGES_CALL PrintPageF(const char *FileName);
int32_t EMFPAGES_CALL PrintPageM(const void *Data, int32_t Size);
int32_t EMFPAGES_CALL SetParameters(int32_t IntParam1, int32_t IntParam2, double FloatParam1, double FloatParam2);
int32_t EMFPAGES_CALL SetPage(uint8_t PageSize, uint8_t Orientation, int32_t Width, int32_t Height);

#ifdef __cplusplus
}
#endif
