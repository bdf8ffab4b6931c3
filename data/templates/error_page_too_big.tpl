<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>Page too big</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_WIDE]
<h1>Page too big</h1>
<p>This page is too big to be shown here.</p>
<a href="[%URL]">Open the full page in your web browser</a>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
