<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_WIDE]
