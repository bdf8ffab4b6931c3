<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<a name="top"></a>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<p>[%FILTER]</p>
<table class="data" width="100%" cellspacing="0" cellpadding="2">
<tr class="hd">
