#!/usr/bin/env bash
# The model, expression library, runtime and catalogue cores must build without a display:
# no wx GUI header, no GTK, no X11 there.
set -u
cd "$(dirname "$0")/.."
bad=$(grep -rnE '#include *<(wx/(window|dialog|frame|panel|grid|aui|button|sizer|menu|toolbar|treectrl|listctrl|textctrl|stattext|statbmp|bitmap|imaglist|dc|dcclient|notebook|statusbr|msgdlg|filedlg|colordlg|app|wx)\.h|gtk/|gdk/|X11/)' \
      model mathparser runtime catalogue 2>/dev/null | grep -v '^catalogue/Images' || true)
if [ -n "$bad" ]; then
  echo "GUI headers in headless layers:"; echo "$bad"; exit 1
fi
echo "layering: ok"
