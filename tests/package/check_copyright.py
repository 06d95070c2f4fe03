#!/usr/bin/python3
"""check_copyright.py FILE: FILE is a copyright file in Debian's machine-readable format
(copyright-format 1.0) that covers every file of its package and gives the text of every
licence it names."""
import sys

from debian.copyright import Copyright, MachineReadableFormatError

try:
    with open(sys.argv[1], encoding="utf-8") as source:
        copyright = Copyright(source, strict=True)
except (MachineReadableFormatError, ValueError) as error:
    sys.exit(f"{sys.argv[1]}: {error}")

problems = []
if not copyright.header.upstream_name:
    problems.append("no Upstream-Name")
paragraphs = list(copyright.all_files_paragraphs())
if not any("*" in paragraph.files for paragraph in paragraphs):
    problems.append("no 'Files: *' paragraph")
standalone = {paragraph.license.synopsis for paragraph in copyright.all_license_paragraphs()}
for paragraph in paragraphs:
    if not paragraph.copyright.strip():
        problems.append(f"Files: {' '.join(paragraph.files)} names no copyright holder")
    if not paragraph.license.text.strip() and paragraph.license.synopsis not in standalone:
        problems.append(f"the licence '{paragraph.license.synopsis}' has no text")
if problems:
    sys.exit(f"{sys.argv[1]}: " + "; ".join(problems))
