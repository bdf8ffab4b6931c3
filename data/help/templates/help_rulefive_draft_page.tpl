<h2>Rule 5 Draft</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_rulefive_draft_page.draft_order.html">Draft Order</a></li><li><a href="help_rulefive_draft_page.draft_main.html">Draft Main</a></li><li><a href="help_index.html">Help Index</a></li></ul>
