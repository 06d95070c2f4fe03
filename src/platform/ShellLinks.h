#pragma once

#include <QUrl>

// Links handed to the system are built here, so a typed text can never turn
// into something other than a mail or web address.
namespace ShellLinks {

// "mailto:" with the address as the link's path; invalid for an empty address.
QUrl mailUrl(const QString &address);

// A web address as typed ("www.example.de" gets http://); anything that is not
// http or https afterwards gives an invalid URL.
QUrl webUrl(const QString &typed);

} // namespace ShellLinks
