<h2>Manager Home</h2>
<p>This page shows its contents on tabs along its top. Each tab has a help page of its own:</p>
<h3>See also</h3>
<ul><li><a href="help_manager_home_page.home.html">Home</a></li><li><a href="help_manager_home_page.options.html">Options</a></li><li><a href="help_manager_home_page.commissioner_home.html">Commissioner Home</a></li><li><a href="help_index.html">Help Index</a></li></ul>
