#include "server/web/html.h"

namespace server {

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

std::string Page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>" +
         Escape(title) +
         "</title><style>"
         "body{font-family:sans-serif;max-width:40em;margin:0 auto;padding:1em;line-height:1.4}"
         "table{border-collapse:collapse;width:100%;margin-bottom:1.5em}"
         "th,td{text-align:left;padding:.3em .5em;border-bottom:1px solid #ccc}"
         "td.n{text-align:right}tr.me{background:#fff3b0}"
         "input{font-size:1.1em;padding:.3em;width:100%;box-sizing:border-box;margin-bottom:.6em}"
         "button{font-size:1.1em;padding:.4em 1.2em}.error{color:#a00}.ok{color:#060}"
         "</style></head><body><h1>" +
         Escape(title) + "</h1>\n" + body + "\n</body></html>\n";
}

}  // namespace server
