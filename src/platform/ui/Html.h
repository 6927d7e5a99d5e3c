#pragma once

#include <QString>

namespace orvelin::Html {

/// Keeps the tags that format text, and links to http(s) and mailto addresses. Everything that
/// could load a file or a picture is dropped. A font's "size" counts in pixels.
QString sanitized(const QString &html);

} // namespace orvelin::Html
