<h2>Staff Search</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_manager_staff_search_page.staff_search_search.html">Staff Search Search</a></li><li><a href="help_manager_staff_search_page.staff_search_shortlist.html">Staff Search Shortlist</a></li><li><a href="help_index.html">Help Index</a></li></ul>
