<h2>Draft</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_draft_page.order.html">Order</a></li><li><a href="help_draft_page.main.html">Main</a></li><li><a href="help_draft_page.log.html">Log</a></li><li><a href="help_draft_page.protect.html">Protect</a></li><li><a href="help_index.html">Help Index</a></li></ul>
