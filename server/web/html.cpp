/*
 * Holds the HTML building blocks every page uses. Escape handles text and attribute values,
 * PathPart handles URL path segments, and Link combines both. Page wraps a body in the shared
 * document with its inline styles. Callers pass raw text to these and raw HTML only as `body` and
 * `header`.
 */
#include "server/web/html.h"

#include <cctype>

namespace server {

// Both kinds of quote are escaped, so the result can stand in text and inside an attribute value
// quoted either way.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::string Page(const std::string& title, const std::string& body, const std::string& header) {
  // `header` and `body` are inserted unchanged, while the title is escaped for both the title
  // element and the heading.
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>" +
         Escape(title) +
         "</title><style>"
         "body{font-family:sans-serif;max-width:44em;margin:0 auto;padding:0 1em 1em;line-height:1.4}"
         "header{display:flex;flex-wrap:wrap;justify-content:space-between;align-items:center;gap:.5em;"
         "border-bottom:2px solid #333;padding:.5em 0;margin-bottom:1em}"
         "header .game{font-size:1.4em;font-weight:bold;margin:0}header form{display:flex;flex-wrap:wrap;gap:.4em;"
         "align-items:end}header label{display:flex;flex-direction:column;font-size:.9em}"
         "header input{width:9em;margin:0}header .field{display:flex;flex-direction:column;font-size:.9em}"
         "table{border-collapse:collapse;width:100%;margin-bottom:1.5em}"
         "caption{text-align:left;font-weight:bold;padding:.3em 0}"
         "th,td{text-align:left;padding:.3em .5em;border-bottom:1px solid #ccc}"
         "th.n,td.n{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}"
         "tr.me{background:#fff3b0;font-weight:bold}"
         "input{font-size:1.1em;padding:.3em;width:100%;box-sizing:border-box;margin-bottom:.6em}"
         "button{font-size:1.1em;padding:.4em 1.2em}.error{color:#a00}.ok{color:#060}"
         "svg.chart{width:100%;height:auto;max-width:640px}figure{margin:0 0 1.5em}"
         "figcaption{font-size:.9em;color:#333}"
         ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0)}"
         "@media(max-width:30em){th,td{padding:.3em .2em}}"
         "</style></head><body>" +
         header + "<main><h1>" + Escape(title) + "</h1>\n" + body + "\n</main></body></html>\n";
}

std::string Link(const std::string& href, const std::string& text) {
  // The href is escaped as well; an "&" in it becomes "&amp;", which the browser reads back as
  // "&".
  return "<a href=\"" + Escape(href) + "\">" + Escape(text) + "</a>";
}

std::string PathPart(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Reading bytes as unsigned keeps std::isalnum defined for bytes above 0x7F, which are escaped
  // one byte at a time: "a b" gives "a%20b", and a two-byte UTF-8 letter gives two percent
  // triples.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      // The high nibble comes first, so the space 0x20 becomes "%20".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace server
