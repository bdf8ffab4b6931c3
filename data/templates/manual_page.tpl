<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>[%TITLE]</title>
<style>
body { background-color: #F4F1E8; color: #1A1A1A; font-family: sans-serif; }
h1 { color: #15203E; font-size: 20px; }
h2 { color: #15203E; font-size: 16px; }
.hhl { color: #15203E; font-size: 18px; font-weight: bold; }
.hcl { color: #1A1A1A; }
table.helpnav { background-color: #15203E; }
table.helpnav td { color: #FFFFFF; }
table.helpnav a { color: #FFFFFF; }
</style>
</head>
<body>
<a name="top"></a>
<table class="helpnav" width="100%"><tr><td><a href="[%APPLICATION_MANUAL_URL]">Contents</a></td><td><a href="help_index.html">Help Index</a></td><td><a href="[%APPLICATION_FAQ_URL]">FAQ</a></td><td><a href="[%APPLICATION_SUPPORT_URL]">Support</a></td><td><a href="[%APPLICATION_HOMEPAGE_URL]">Home page</a></td></tr></table>
[%CONTENT]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
