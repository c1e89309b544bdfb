int hostbase_placeholder;
